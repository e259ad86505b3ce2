// A calling convention that marks nothing this script can read.
// expect: cannot read what STDMETHODIMP marks

#define EXAMPLE_METHOD(name) STDMETHODIMP name##Example()
