// A method declared with the bare calling convention, which answers a pointer.
// expect: CExample::GetPluginGUI runs outside CatchAll

IPluginGUI* STDMETHODCALLTYPE CExample::GetPluginGUI()
{
    return &GetInternals().GetEditor();
}
