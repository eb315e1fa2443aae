// Anchors the resource library; the files themselves are added by CMake.
namespace velotip {
int RecursosEnlazados() { return 1; }
} // namespace velotip
