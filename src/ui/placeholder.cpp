// Keeps the library non-empty until the first window is added.
namespace morvent {
void UiLibraryAnchor() {}
} // namespace morvent
