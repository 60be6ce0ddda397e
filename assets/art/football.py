"""Football betting: the pitch behind it, its lists and its dialogs."""

from art.kit import *

add = folder("football")


def pitch():
    box = line("M120 330H400V790H120M120 450H230V670H120M400 470A110 110 0 0 1 400 650", WHITE, 5)
    return svg(1920, 1080, night("#0E4A3A", "#0A1420"), (rect(x, 0, 160, 1080, 0, WHITE, opacity=0.015) for x in range(0, 1920, 320)),
               group(rect(120, 160, 1680, 800, stroke=WHITE, stroke_width=5), line("M960 160V960", WHITE, 5),
                     circle(960, 560, 150, stroke=WHITE, stroke_width=5), box, at(1920, 0, box, flip=True), opacity=0.07),
               shrink=0.5)


def band(width, height, top, bottom, opacity=1):
    return svg(width, height, rect(0, 0, width, height, 0, vertical(top, bottom), opacity=opacity),
               rect(0, 0, width, 2, 0, WHITE, opacity=0.1))


add("football_backdrop", pitch())
add("football_footer_bar", pill(300, 80))
add("football_footer_arrow", round_button("plus", 62, JADE))
add("football_help_button", round_button("help", 100))
add("football_tab_strip", band(1920, 90, PANEL, NIGHT))
add("football_tab", svg(480, 90, tab(480, 90, False)))
add("football_tab_selected", svg(480, 90, tab(480, 90, True)))
add("football_unclaimed_badge", svg(64, 60, at(30, 30, badge(29, LACQUER))))

add("football_list_header", band(1920, 100, "#47197A", "#33125A"))
add("football_header_divider", upright_rule(4, 76, GOLD, 0.6))
add("football_row", band(1920, 200, ROW, PANEL, 0.92))
add("football_row_divider", upright_rule(4, 176))
add("football_date_icon", icon_picture("calendar", 46, share=0.8))
add("football_team_placeholder", centred(84, 84, football(36)))
add("football_negative_odds_button", button(200, 82, LACQUER, depth=4, radius=20))
add("football_odds_button", button(200, 82, SKY, depth=4, radius=20))
add("football_score_button", button(230, 104, AMBER, "Đoán tỷ số", 35, 10))
add("football_claimed_mark", svg(230, 70, icon("check", 28, 35, 42, JADE), text("Đã nhận", 58, 35, 40, JADE.light, 700, "start")))
add("football_claim_button", button(220, 104, JADE, "Nhận", 46, 10))

add("divider", upright_rule(4, 84))
add("football_bet_panel", hollow(1160, 440, 20))
add("football_score_field", field(160, 110, 18))
add("football_amount_field", field(545, 84, 16))
add("football_bets_header", band(1230, 70, SELECTED, "#3E1270"))
add("football_bets_even_row", band(1230, 128, "#3C1F62", ROW))
add("football_bets_odd_row", band(1230, 128, PANEL, "#1E0E33"))
