#include "image.h"

#include <d2d/d2d.h>
#include <os/win32/support.h>

#include <wincodec.h>

namespace d2d {
namespace {

using os::win32::check;
using os::win32::ComPtr;

/// The imaging component asks for writable memory even where it only reads.
BYTE* bytes_at(const void* data) {
    return static_cast<BYTE*>(const_cast<void*>(data));
}

UINT byte_count(const os::Image& image) {
    return stride_of(image) * image.size.height;
}

base::Result<base::Bytes> content_of(IStream& stream) {
    STATSTG status{};
    TRY(check(stream.Stat(&status, STATFLAG_NONAME)));
    TRY(check(stream.Seek({}, STREAM_SEEK_SET, nullptr)));
    base::Bytes content(status.cbSize.LowPart, '\0');
    ULONG length = 0;
    TRY(check(stream.Read(content.data(), status.cbSize.LowPart, &length)));
    content.resize(length);
    return content;
}

class WicFactory final : public ImagingFactory {
public:
    explicit WicFactory(ComPtr<IWICImagingFactory> factory) : factory_(std::move(factory)) {}

    base::Result<os::Image> decode(base::BytesView file) override {
        ComPtr<IWICStream> stream;
        TRY(check(factory_->CreateStream(&stream)));
        TRY(check(stream->InitializeFromMemory(bytes_at(file.data()), file.size())));
        ComPtr<IWICBitmapDecoder> decoder;
        TRY(check(factory_->CreateDecoderFromStream(stream.Get(), nullptr,
                                                    WICDecodeMetadataCacheOnDemand, &decoder)));
        return first_frame(*decoder.Get());
    }

    base::Result<os::Image> decode_file(const std::filesystem::path& path) override {
        ComPtr<IWICBitmapDecoder> decoder;
        TRY(check(factory_->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                      WICDecodeMetadataCacheOnDemand, &decoder)));
        return first_frame(*decoder.Get());
    }

    base::Result<base::Bytes> encode_png(const os::Image& image) override {
        TRY(check_image(image));
        ComPtr<IWICBitmap> bitmap;
        TRY(check(factory_->CreateBitmapFromMemory(
            image.size.width, image.size.height, GUID_WICPixelFormat32bppPBGRA, stride_of(image),
            byte_count(image), bytes_at(image.pixels.data()), &bitmap)));

        ComPtr<IStream> stream;
        TRY(check(CreateStreamOnHGlobal(nullptr, TRUE, &stream)));
        ComPtr<IWICBitmapEncoder> encoder;
        TRY(check(factory_->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)));
        TRY(check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)));
        ComPtr<IWICBitmapFrameEncode> frame;
        ComPtr<IPropertyBag2> options;
        TRY(check(encoder->CreateNewFrame(&frame, &options)));
        TRY(check(frame->Initialize(options.Get())));
        TRY(check(frame->SetSize(image.size.width, image.size.height)));
        // PNG knows no premultiplied alpha; `WriteSource` converts.
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        TRY(check(frame->SetPixelFormat(&format)));
        TRY(check(frame->WriteSource(bitmap.Get(), nullptr)));
        TRY(check(frame->Commit()));
        TRY(check(encoder->Commit()));
        return content_of(*stream.Get());
    }

private:
    base::Result<os::Image> first_frame(IWICBitmapDecoder& decoder) {
        ComPtr<IWICBitmapFrameDecode> frame;
        TRY(check(decoder.GetFrame(0, &frame)));
        ComPtr<IWICFormatConverter> converter;
        TRY(check(factory_->CreateFormatConverter(&converter)));
        TRY(check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)));

        UINT width = 0;
        UINT height = 0;
        TRY(check(converter->GetSize(&width, &height)));
        os::Image image = TRY(blank_image({static_cast<int>(width), static_cast<int>(height)}));
        TRY(check(converter->CopyPixels(nullptr, stride_of(image), byte_count(image),
                                        bytes_at(image.pixels.data()))));
        return image;
    }

    ComPtr<IWICImagingFactory> factory_;
};

} // namespace

base::Result<std::unique_ptr<ImagingFactory>> create_wic_factory() {
    TRY(check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    ComPtr<IWICImagingFactory> factory;
    TRY(check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                               IID_PPV_ARGS(factory.GetAddressOf()))));
    return std::make_unique<WicFactory>(std::move(factory));
}

} // namespace d2d
