// RUN: orvix-opt %s -split-input-file -verify-diagnostics

// expected-error @below {{'emit.file' op needs a non-empty file name}}
emit.file "" {
}

// -----

// expected-error @below {{'emit.file_list' op needs a non-empty file name}}
emit.file_list "", []

// -----

emit.file "a.sv" sym @a {
}
// expected-error @below {{'emit.file_list' op lists unknown file @b}}
emit.file_list "files.f", [@a, @b]

// -----

// expected-note @below {{defined here}}
emit.fragment @notAFile {
}
// expected-error @below {{'emit.file_list' op lists @notAFile, which is a 'emit.fragment', not an 'emit.file' or 'emit.file_list'}}
emit.file_list "files.f", [@notAFile]

// -----

// Nested references are not file names.
emit.file "a.sv" sym @a {
}
// expected-error @below {{'files' failed to satisfy constraint}}
emit.file_list "files.f", [@a::@b]

// -----

emit.file "a.sv" {
  // expected-error @below {{'emit.ref' op refers to unknown symbol @Missing}}
  emit.ref @Missing
}

// -----

// Only the root of a nested reference has to exist as a top-level symbol.
emit.fragment @frag {
  // expected-error @below {{'emit.ref' op refers to unknown symbol @Missing}}
  emit.ref @Missing::@inner
}

// -----

// References name top-level definitions only.
module @nested {
  om.class @f() {
  }
}
emit.file "a.sv" {
  // expected-error @below {{'emit.ref' op refers to unknown symbol @f}}
  emit.ref @f
}

// -----

// expected-error @below {{'emit.verbatim' op expects parent op to be one of 'emit.file, emit.fragment'}}
emit.verbatim "stray"

// -----

// expected-error @below {{'emit.ref' op expects parent op to be one of 'emit.file, emit.fragment'}}
emit.ref @stray

// -----

emit.file "outer.sv" {
  // expected-error @below {{'emit.file' op expects parent op 'builtin.module'}}
  emit.file "inner.sv" {
  }
}

// -----

emit.file "a.sv" {
  // expected-error @below {{'emit.fragment' op expects parent op 'builtin.module'}}
  emit.fragment @f {
  }
}

// -----

// expected-error @below {{region #0 ('body') failed to verify constraint: region with at least 1 blocks}}
"emit.file"() <{file_name = "a.sv"}> ({
}) : () -> ()

// -----

// expected-error @below {{requires attribute 'sym_name'}}
"emit.fragment"() ({
^bb0:
}) : () -> ()

// -----

// expected-error @below {{'emit.fragments' must be an array of fragment symbols}}
emit.file "a.sv" attributes {emit.fragments = @f} {
}

// -----

// expected-error @below {{'emit.fragments' must hold only flat symbol references, found "f"}}
emit.file "a.sv" attributes {emit.fragments = [@f, "f"]} {
}

// -----

// expected-error @below {{unknown attribute 'emit.fragment' of the emit dialect}}
emit.file "a.sv" attributes {emit.fragment = [@f]} {
}
