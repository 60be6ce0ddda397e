/*
 * Funnels the get and post shortcuts into requestData, which sorts the client's answer into
 * success or failure; the text requests only add a copy of the body into a string. loadImage
 * builds on getData: it answers from its PNG file if there is one, and otherwise downloads,
 * decodes and saves the picture first.
 */
#include "core/cache/HttpUtil.h"

#include "core/cache/FileCache.h"
#include "core/storage/PathUtil.h"
#include "core/text/R.h"
#include "core/util/Convert.h"
#include "ids/FileName.h"
#include "ids/Token.h"
#include "platform/engine/graphics/Image.h"

namespace tolvy {
namespace {

constexpr int kStatusOk = 200;
constexpr int kNoStatus = 0;

} // namespace

void HttpUtil::requestData(const std::string& url, HttpMethod method, OnData onData, OnFail onFail)
{
    HttpClient::send(method, url, [onData = std::move(onData), onFail = std::move(onFail)](const HttpResponse& answer) {
        // A completed answer counts as a success with status 200 or with none at all. A 204 or 404
        // goes to onFail with its number, and a transfer that did not complete gives -1.
        const bool succeeded = answer.completed && (answer.status == kStatusOk || answer.status == kNoStatus);
        if (succeeded && onData)
            onData(answer.body);
        else if (!succeeded && onFail)
            onFail(answer.completed ? answer.status : kTransferFailed);
    });
}

void HttpUtil::requestText(const std::string& url, HttpMethod method, OnText onText, OnFail onFail)
{
    // The wrapper itself is never empty, so requestData cannot notice a missing onText; it is
    // tested here instead.
    const auto onData = [onText = std::move(onText)](const std::vector<uint8_t>& body) {
        if (onText)
            onText({body.begin(), body.end()});
    };
    requestData(url, method, onData, std::move(onFail));
}

void HttpUtil::get(const std::string& url, OnText onText, OnFail onFail)
{
    requestText(url, HttpMethod::Get, std::move(onText), std::move(onFail));
}

void HttpUtil::post(const std::string& url, OnText onText, OnFail onFail)
{
    requestText(url, HttpMethod::Post, std::move(onText), std::move(onFail));
}

void HttpUtil::getData(const std::string& url, OnData onData, OnFail onFail)
{
    requestData(url, HttpMethod::Get, std::move(onData), std::move(onFail));
}

void HttpUtil::postData(const std::string& url, OnData onData, OnFail onFail)
{
    requestData(url, HttpMethod::Post, std::move(onData), std::move(onFail));
}

void HttpResourceLoader::loadImage(const std::string& url, Done done)
{
    // The hash comes as unsigned decimal text and goes into the file name as a signed 32-bit
    // number: 4294967295 becomes -1. Changing this would orphan the pictures already saved.
    const auto signedHash = static_cast<int32_t>(Convert::toLong(FileCache::hash(url)));
    const std::string path = PathUtil::getDataFile(R::text(FileName::LoadedImagePrefix) + std::to_string(signedHash) +
                                                   R::text(Token::PngExtension));
    const auto finish = [url, path, done = std::move(done)](bool loaded) {
        done(url, loaded ? Status::Loaded : Status::Failed, loaded ? path : "");
    };
    // For a picture already on disk, done runs before loadImage returns; otherwise it runs when
    // the request answers.
    if (PathUtil::existsFile(path))
        return finish(true);
    const auto store = [path, finish](const std::vector<uint8_t>& body) {
        const std::optional<Image> image = Image::decode(body);
        // A body that does not decode and a file that cannot be written both end as Failed, with
        // an empty path.
        finish(image && image->savePng(path));
    };
    HttpUtil::getData(url, store, [finish](int) { finish(false); });
}

void HttpResourceLoader::abort()
{
    HttpClient::abortAll();
}

} // namespace tolvy
