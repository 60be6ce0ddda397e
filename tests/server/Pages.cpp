// The pages that a player reads in the web view.

#include "server/Server.h"

#include <cmath>

namespace tolvy::loopback {
namespace {

// In pixels. The style shows the picture 120 wide, which leaves detail for dense screens.
constexpr int kDrumSize = 320;

constexpr const char* kStyles = R"(
html { background: #25123A }
body { margin: 16px 24px; color: #FFFFFF; font-size: 17px; line-height: 1.4 }
h1 { margin: 0 0 8px; color: #F2C14E; font-size: 26px }
h2 { margin: 0 0 4px; color: #FFE9A8; font-size: 19px }
p, ul { margin: 6px 0 }
b { color: #F2C14E }
a:link { color: #26ADED }
.drum { float: right; width: 120px; height: 120px; margin: 0 0 10px 16px }
.soft { color: #DEB3E2 }
.card { clear: both; margin: 12px 0; padding: 12px 16px; background: #331A52; border: 1px solid #A8741A;
        border-radius: 10px }
a.button { display: inline-block; padding: 7px 20px; background: #F2C14E; color: #160A26; border-radius: 18px;
           font-weight: bold; text-decoration: none }
table { width: 100%; border-spacing: 0 }
th, td { padding: 5px 8px; border-bottom: 1px solid #591A91; text-align: left }
th { color: #DEB3E2 }
)";

// One page of the site. The loop below unpacks the members by position, and as all have the same
// type, a changed order would compile and mix them up.
struct Article {
    const char* path;
    const char* title;
    // HTML, put into the page as it stands. A raw string ends at the first closing parenthesis
    // followed by a quote, so a body can't contain that pair.
    const char* body;
};

constexpr const char* kWelcome = R"(
<p class="soft">Tiến lên miền Nam, chơi cùng bạn bè mọi lúc.</p><p><a class="button" href="/news">Tin tức</a></p>)";

// A new page needs only a row here. The first rows share one body, so each of those paths leads on
// to the news.
constexpr Article kArticles[] = {
    {"/", "Tolvy", kWelcome},
    {"/community", "Cộng đồng Tolvy", kWelcome},
    {"/share", "Tolvy", kWelcome},
    {"/store", "Tải Tolvy", kWelcome},
    {"/news", "Tin tức", R"(
<p class="soft">Chào mừng bạn đến với Tolvy, sòng Tiến lên miền Nam mở cửa suốt ngày đêm.</p>
<p>Bạn mới chơi lần đầu? Hãy đọc <a href="help">luật chơi</a> trước khi vào bàn.</p>
<div class="card"><h2>Hũ vàng đã mở ở mọi bàn</h2>
<p>Tới trắng bằng <b>tứ quý heo</b>, <b>sáu đôi</b> hoặc <b>sảnh rồng</b> để ẵm trọn hũ.</p></div>
<div class="card"><h2>Cược bóng đá mỗi ngày</h2>
<p>Chọn kèo chấp, tài xỉu hay tỉ số rồi chờ tiếng còi mãn cuộc. <a href="football-help">Xem cách cược</a></p></div>
<div class="card"><h2>Rủ bạn cùng chơi</h2><p>Mỗi lời mời đều được thưởng vàng.</p></div>)"},
    {"/help", "Luật chơi", R"(
<p>Mỗi người nhận <b>13 lá</b>. Ai hết bài trước thì thắng.</p>
<p>Lá 3 nhỏ nhất, lá 2 (heo) lớn nhất. Chất tăng dần: bích, chuồn, rô, cơ.</p>
<div class="card"><h2>Các bộ bài</h2><ul><li>Rác: một lá lẻ.</li><li>Đôi, ba, tứ quý: các lá cùng số.</li>
<li>Sảnh: từ ba lá liên tiếp, không có heo.</li><li>Đôi thông: từ ba đôi liên tiếp, không có heo.</li></ul></div>
<div class="card"><h2>Chặt</h2><table><tr><th>Bộ</th><th>Chặt được</th></tr>
<tr><td>Ba đôi thông</td><td>Một heo</td></tr><tr><td>Tứ quý</td><td>Heo, đôi heo, ba đôi thông</td></tr>
<tr><td>Bốn đôi thông</td><td>Tất cả các bộ trên và tứ quý</td></tr></table></div>
<p><a class="button" href="/news">Tin tức</a></p>)"},
    {"/football-help", "Luật cược bóng đá", R"(
<p>Đặt vàng vào một trong ba loại kèo trước giờ bóng lăn. Thắng thì bấm <b>nhận thưởng</b>.</p>
<div class="card"><h2>Các loại kèo</h2><ul><li><b>Kèo chấp:</b> đội kèo trên bị trừ số bàn chấp.</li>
<li><b>Tài xỉu:</b> tổng số bàn cao hơn hay thấp hơn mốc.</li><li><b>Tỉ số:</b> đoán đúng tỉ số chung cuộc.</li></ul></div>
<div class="card"><h2>Chọn kèo trên, trận đấu hòa</h2><table><tr><th>Chấp</th><th>Kết quả</th></tr>
<tr><td>0</td><td>Hoàn cược</td></tr><tr><td>1/4</td><td>Mất nửa</td></tr>
<tr><td>Từ 1/2</td><td>Mất cược</td></tr></table></div>
<p><a class="button" href="/news">Tin tức</a></p>)"},
    {"/event", "Đêm hội trống đồng", R"(
<p>Tối nay mọi bàn đều có <b>hũ vàng</b>. Tới trắng là ẵm trọn!</p>
<p class="soft">Rủ bạn bè vào bàn và thử vận may.</p><p><a class="button" href="/help">Xem luật chơi</a></p>)"},
    {"/privacy", "Quyền riêng tư", "<p>Tài khoản của bạn chỉ được lưu trên máy này.</p>"},
};

/// The face of a bronze drum: a star of twelve rays inside its rings.
uint32_t drum(double x, double y)
{
    const double radius = std::hypot(x, y);
    // Twelve units make a full turn, and each whole number is the middle of a ray. The seam of
    // atan2 lies at 6 and -6, both whole, so it doesn't show.
    const double rays = std::atan2(y, x) * 6 / M_PI;
    // A ray reaches 0.54 along its middle; halfway to the next the edge falls back to 0.54 - 0.32
    // = 0.22.
    const bool isStar = radius < 0.54 - 0.64 * std::abs(rays - std::round(rays));
    // Rings begin at 0.58, 0.76 and 0.94. Without the first test the negative remainders further
    // in would count as a ring too and fill the centre with gold.
    const bool isRing = radius > 0.58 && std::fmod(radius - 0.58, 0.18) < 0.04;
    // Doubling the rays gives 24 beads, midway between the two outer rings. The factor 0.22 is
    // about one step along that circle, which keeps the beads round.
    const bool isBead = std::hypot(radius - 0.87, (2 * rays - std::round(2 * rays)) * 0.22) < 0.04;
    // The edge is tested first, since the ring pattern would go on beyond it, next at 1.12.
    return radius > 0.98 ? 0xF2C14E00 : isStar || isRing || isBead ? 0xF2C14EFF : 0x591A91FF;
}

const Service pages([](Server& server) {
    server.web.serve("/style.css", {kStyles, "text/css"});
    server.web.serveBelow("/drum.png", [](const std::string&) { return Page::png(kDrumSize, drum); });
    for (const auto& [path, title, body] : kArticles) {
        // The picture precedes the heading so that the text flows around it; the cards clear the
        // float and start below.
        const std::string heading = std::string(R"(<img class="drum" src="/drum.png"><h1>)") + title + "</h1>";
        server.web.serve(path, Page::html(title, heading + body));
    }
});

} // namespace
} // namespace tolvy::loopback
