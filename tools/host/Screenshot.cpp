/*
 * Copies a window's client area from the screen into a bitmap and has the Windows Imaging
 * Component write it as a PNG file. Capture releases its device contexts before it checks for
 * failure, so that none is left behind when it throws. The bitmap belongs to a handle that deletes
 * it after WritePng has finished or thrown.
 */
#include "host/Screenshot.h"

#include "foundation/system/windows/ComPtr.h"
#include "host/graph/Failure.h"

#include <wincodec.h>

#include <memory>

namespace Host
{
namespace
{

using Nuvrel::System::TComPtr;
using BitmapHandle = std::unique_ptr<HBITMAP__, decltype(&DeleteObject)>;

BitmapHandle Capture(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    // Has the window and its children paint now what they still have pending, as the copy takes
    // the pixels as they are.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // Unlike the window's usual device context, this one does not leave out the children.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    const HDC target = CreateCompatibleDC(source);
    // Made to match the source, because a new memory context holds a monochrome bitmap, and one
    // matching that would lose the colours.
    BitmapHandle bitmap(CreateCompatibleBitmap(source, area.right, area.bottom), DeleteObject);
    SelectObject(target, bitmap.get());
    const bool copied = bitmap && BitBlt(target, 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
    // Also frees the bitmap from the context, since it cannot be deleted while it is selected into
    // one.
    DeleteDC(target);
    ReleaseDC(window, source);

    if (!copied)
        throw std::runtime_error("cannot take a picture of the window");
    return bitmap;
}

void WritePng(HBITMAP bitmap, const std::filesystem::path& file)
{
    const auto require = [&](HRESULT result) { Require(result, "cannot write " + file.string()); };

    TComPtr<IWICImagingFactory> factory;
    TComPtr<IWICBitmap> picture;
    require(factory.Create(CLSID_WICImagingFactory));
    // The fourth byte of a screen pixel is no dependable alpha, and taking it for one could make
    // the picture transparent.
    require(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, picture.Put()));

    TComPtr<IWICStream> stream;
    require(factory->CreateStream(stream.Put()));
    require(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE));

    TComPtr<IWICBitmapEncoder> encoder;
    require(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()));
    require(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));

    TComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    require(encoder->CreateNewFrame(frame.Put(), nullptr));
    require(frame->Initialize(nullptr));
    // The encoder may put another format into `format` if it does not support this one;
    // WriteSource converts the pixels to the one agreed.
    require(frame->SetPixelFormat(&format));
    require(frame->WriteSource(picture.Get(), nullptr));
    // The frame has to be committed before the encoder, which completes the file.
    require(frame->Commit());
    require(encoder->Commit());
}

} // namespace

void SaveScreenshot(HWND window, const std::filesystem::path& file)
{
    WritePng(Capture(window).get(), file);
}

} // namespace Host
