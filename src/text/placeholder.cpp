// Placeholder translation unit until this layer has sources of its own.
namespace pemo {}
