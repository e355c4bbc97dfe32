// A small design: an empty top-level module for now; it grows with the dialects.
module {
}
