// A method defined by a macro, over several lines.
// expect: QueryInterface runs outside CatchAll

#define EXAMPLE_UNKNOWN                                                                                                \
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override                                                    \
    {                                                                                                                  \
        return owner.QueryInterface(iid, object);                                                                      \
    }
