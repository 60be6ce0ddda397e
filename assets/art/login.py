"""The night that the game opens on, its logo and the login screen."""

from art.kit import *

FACEBOOK = Ramp("#6C9BF5", "#3568D4", "#234A9E", "#122659")

add = folder("login")


def lantern(x, drop, size):
    """A silk lantern hanging `drop` below the top of the screen."""
    silk = radial("#FFD27A", (0.45, "#F0623C"), (1, LACQUER.shade), cy=0.55, r=0.6)
    body = group(glow(150, "#FF8A3C", 0.3), line("M0 50V70", GOLD_SHADE, 2), path("M-5 68H5L8 108H-8Z", shaded(LACQUER)),
                 path("M-16-50C-66-42-56 30-10 52H10C56 30 66-42 16-50Z", silk),
                 line("M-9-50C-38-36-32 28-5 52M9-50C38-36 32 28 5 52M0-50V52", LACQUER.deep, 1.4, opacity=0.5),
                 rect(-19, -58, 38, 10, 3, GOLD_RIM), rect(-13, 50, 26, 8, 3, GOLD_RIM))
    return group(line(f"M{x} 0V{drop}", GOLD_SHADE, 2, opacity=0.7), at(x, drop, body, scale=size))


def pond():
    """Lotus flowers and leaves at the bottom left."""
    flowers = ((90, 930, 120), (290, 1000, 84), (470, 1050, 56))
    leaves = ((30, 1040, 130), (220, 1075, 150), (440, 1090, 110))
    bloom = vertical("#B04E9C", "#54207A")
    return group((line(f"M{x} {y}Q{x - 14} {y + 70} {x + 6} 1090", "#3C2266", 6) for x, y, _ in flowers),
                 (ellipse(x, y, r, r * 0.3, vertical("#33205E", "#1A0D30"), stroke="#4A2C7C", stroke_width=2) for x, y, r in leaves),
                 (at(x, y, lotus(size, bloom, "#2A1147")) for x, y, size in flowers), opacity=0.75)


def backdrop():
    stars = (sparkle(137 + index * 613 % 1700, 60 + index * 271 % 760, 3 + index % 4 * 2, GOLD_LIGHT, 0.18 + index % 3 * 0.1)
             for index in range(36))
    clouds = (at(x, y, cloud(width, weight=1.2), flip=x > 960, opacity=0.13)
              for x, y, width in ((60, 520, 300), (330, 760, 220), (1860, 600, 300), (1600, 820, 220), (1380, 200, 180)))
    return svg(1920, 1080, night("#47197A"), at(960, 500, rays(1000, "#B06BF0", 0.1, 20), drum(620, opacity=0.06)), stars, clouds,
               pond(), at(1920, 0, pond(), flip=True),
               group(lantern(680, 90, 0.5), lantern(1240, 70, 0.42), opacity=0.55), lantern(1856, 270, 0.62), lantern(64, 250, 0.62),
               shrink=0.75)


def logo():
    return centred(760, 760, at(0, -60, glow(320, GOLD, 0.5), rays(320, opacity=0.9, count=28),
                                circle(0, 8, 256, INK, opacity=0.5, filter=blur(10)), drum_face(252)),
                   at(0, -110, fan(360, (("Q", "diamond"), ("K", "spade"), ("A", "diamond"), ("2", "heart")))),
                   at(-372, 176, cloud(150, weight=3.4)), at(372, 176, cloud(150, weight=3.4), flip=True),
                   text("Tolvy", 0, 116, 220, LACQUER.deep, stroke=LACQUER.deep, stroke_width=56, stroke_linejoin="round"),
                   text("Tolvy", 0, 110, 220, LACQUER.body, stroke=LACQUER.body, stroke_width=46, stroke_linejoin="round"),
                   gilded("Tolvy", 0, 104, 220),
                   at(0, 300, ribbon(740, 92, LACQUER), caption("TIẾN LÊN MIỀN NAM", 0, -3, 48, GOLD_LIGHT, LACQUER.deep)),
                   sparkle(-230, 30, 26), sparkle(196, -232, 22), sparkle(262, 74, 16))


add("backdrop", backdrop())
add("logo", logo())
add("login_quick_play_button", icon_button(580, 150, AMBER, "bolt", "Chơi ngay", 62))
add("login_facebook_button", icon_button(580, 130, FACEBOOK, "friends", "Facebook", 52))
add("login_account_button", icon_button(580, 130, VIOLET, "key", "Đăng nhập", 52))
add("login_panel", svg(720, 780, panel(720, 780, 34, 110)))
add("login_back_button", round_button("back", 80))
add("login_submit_button", button(600, 102, AMBER, "Đăng nhập", 48, 10))
add("login_forgot_button", svg(340, 64, text("Quên mật khẩu?", 170, 30, 38, "#7FD4FA", 500), rect(36, 54, 268, 2, 0, "#7FD4FA", opacity=0.6)))
add("login_register_button", icon_button(295, 96, JADE, "person_add", "Đăng ký", 38))
add("login_facebook_small_button", icon_button(295, 96, FACEBOOK, "friends", "Facebook", 38))
