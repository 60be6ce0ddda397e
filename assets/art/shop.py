"""The shop: its packs, which grow from a few coins to a chest, and the top-up cards."""

from art.kit import *

PACK_WIDTH, PACK_HEIGHT = 310, 336
CARRIERS = (("SenTel", LACQUER, lotus(46, WHITE, LACQUER.body)), ("SaoFone", AMBER, flat_icon("star", 0, -20, 52, WHITE)),
            ("MâyNet", SKY, at(-30, -14, cloud(66, WHITE, 6))))

add = folder("shop")


def piles(ramp, *places):
    return group(at(x, y, stack(count, ramp), scale=1.15) for x, y, count in places)


def hoards(ramp, piece):
    """Six amounts of one currency, from the least to the most, standing on the origin."""
    spill = piles(ramp, (-92, 0, 3), (92, 0, 2))
    return (group(piles(ramp, (-26, -6, 3)), at(30, -34, piece(38))),
            group(piles(ramp, (0, -24, 6), (-56, -4, 4)), at(48, -32, piece(36))),
            group(piles(ramp, (-30, -30, 8), (38, -28, 6), (-78, -6, 4), (80, -4, 3), (0, 0, 4))),
            group(purse(128, piece(50)), piles(ramp, (76, 0, 2))),
            group(at(-44, -8, purse(108, piece(50))), at(30, 0, purse(130, piece(50))), spill),
            group(chest(160, ramp), spill))


def pack(ramp, goods):
    """The code writes the amount on the top band and the price on the button."""
    inside = clip(inset_rect(PACK_WIDTH, PACK_HEIGHT, 4, 26, WHITE))
    return svg(PACK_WIDTH, PACK_HEIGHT, rect(0, 0, PACK_WIDTH, PACK_HEIGHT, 26, GOLD_RIM),
               group(rect(0, 0, PACK_WIDTH, PACK_HEIGHT, 0, radial(ramp.body, ramp.deep, cy=0.45, r=0.7)),
                     at(155, 165, rays(220, GOLD_LIGHT, 0.3), glow(120, GOLD_LIGHT, 0.4)),
                     rect(0, 0, PACK_WIDTH, 68, 0, INK, opacity=0.6), rect(0, 67, PACK_WIDTH, 2, 0, GOLD_THREAD), clip_path=inside),
               ellipse(155, 224, 110, 12, INK, opacity=0.35), at(155, 222, goods), sparkle(250, 104, 12), sparkle(56, 128, 8),
               at(22, 242, key(PACK_WIDTH - 44, 76, Ramp(LACQUER.body, LACQUER.shade, "#70141F", LACQUER.deep), 22)))


def gold_packs():
    amounts = hoards(GOLD_LEAF, gold_piece)
    taels = group(at(0, -44, ingot(128)), at(-58, 0, ingot(116)), at(58, 0, ingot(116)))
    treasury = group(at(0, -10, chest(160)), at(-92, 2, ingot(86)), at(92, 2, ingot(86)), at(0, 6, ingot(74)))
    return [pack(VIOLET, goods) for goods in (*amounts[:5], taels, amounts[5], treasury)]


coin_packs = [pack(Ramp(SKY.body, SKY.shade, SKY.deep, "#0A2148"), goods) for goods in hoards(JADE, cash_coin)]
for number, document in enumerate(gold_packs() + coin_packs, 1):
    add(f"shop_pack_{number}", document)

add("shop_vip_icon", icon_picture("crown", 54))
add("top_up_field", field(700, 90))
for number, (name, ramp, emblem) in enumerate(CARRIERS, 1):
    add(f"carrier_logo_{number}", svg(280, 130, plate(280, 130, 16, ramp.light, ramp.shade), at(140, 62, emblem),
                                      caption(name, 140, 96, 42, edge=ramp.deep)))
add("carrier_card", svg(330, 220, plate(330, 220, 24, "#4B2A75", ROW, EDGE), circle(165, 186, 20, INK, stroke=MUTED, stroke_width=3)))
add("carrier_card_selected", svg(330, 220, chosen(330, 220, 24), at(165, 186, badge(23, JADE)), icon("check", 165, 186, 26, IVORY)))
add("carrier_card_disabled", svg(330, 220, plate(330, 220, 24, SLATE.shade, SLATE.deep), text("Đang bảo trì", 165, 186, 32, SOFT, 700)))
