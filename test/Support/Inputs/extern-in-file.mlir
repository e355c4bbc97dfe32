hw.module.extern @Ext(in a : i1)
emit.file "top.sv" {
  emit.ref @Ext
}
