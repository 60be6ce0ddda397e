"""Ten animals of the zodiac and a nameless guest. Each head is drawn about the origin and fits a round frame."""

from art.kit import *

SIZE = 200
DARK, PINK, CREAM = "#2A1626", "#F59AA8", "#FFF3DC"


def both(*right_half):
    return group(right_half, at(0, 0, right_half, flip=True))


def fur(light, shade):
    return falling(-70, 70, light, shade)


def eyes(x, y, size=8):
    return group(group(ellipse(side * x, y, size, size * 1.15, DARK), circle(side * x + size * 0.3, y - size * 0.4, size * 0.36, WHITE))
                 for side in (-1, 1))


def snout(y, colour=DARK, size=8):
    return at(0, y, line("M0 4V11M-13 12Q-6 20 0 11Q6 20 13 12", DARK, 2.6),
              path(f"M{-size} -4Q0-9 {size} -4Q{size / 2} 6 0 6Q{-size / 2} 6 {-size} -4Z", colour))


def muzzle(y, width, colour):
    return group(ellipse(0, y, width, 25, colour), both(ellipse(width * 0.38, y - 5, 4, 5.5, DARK, opacity=0.75)),
                 line(f"M-12 {y + 11}Q0 {y + 18} 12 {y + 11}", DARK, 2.6))


def whiskers(y):
    return both(line(f"M32 {y}L68 {y - 7}M32 {y + 7}L68 {y + 10}", DARK, 1.8, opacity=0.7))


def rat():
    coat = fur("#D3D0DE", "#9A94AE")
    return group(both(circle(46, -38, 31, coat), circle(47, -37, 20, PINK)),
                 path("M0-42C40-42 58-10 54 14C50 40 18 62 0 62C-18 62-50 40-54 14C-58-10-40-42 0-42Z", coat),
                 eyes(22, 4), rect(-7, 40, 14, 15, 3, WHITE), line("M0 42V54", "#9A94AE", 1.5), snout(28, "#E5637C"), whiskers(28))


def buffalo():
    coat = fur("#74708C", "#45405C")
    return group(both(path("M26-42C56-38 68-50 60-78C94-56 84-12 36-16Z", fur(CREAM, "#C9A66B")),
                      at(58, 2, ellipse(0, 0, 22, 11, coat), ellipse(2, 0, 13, 5, PINK), turn=18)),
                 ellipse(0, 2, 48, 52, coat), path("M-18-46Q0-62 18-46Q8-28 0-36Q-8-28-18-46Z", DARK),
                 both(ellipse(22, -4, 11, 12, WHITE)), eyes(21, -3, 7), muzzle(40, 41, "#D9B8B4"))


def tiger():
    coat = fur("#FFB23E", "#EE7A16")
    return group(both(circle(43, -42, 20, coat), circle(43, -41, 11, CREAM)), ellipse(0, 6, 63, 56, coat),
                 both(path("M62-4L38 4L63 9ZM61 18L42 20L56 32Z", DARK), ellipse(14, 35, 22, 19, CREAM), ellipse(24, -3, 13, 14, CREAM)),
                 line("M-17-39H17M-12-29H12M0-46V-19", DARK, 5), eyes(24, -1), snout(24, "#B8404E", 10))


def cat():
    coat = fur(WHITE, "#E6D8CB")
    head = ellipse(0, 10, 60, 50, coat)
    return group(both(path("M14-34L54-68Q64-36 56-4Z", "#EE9B45"), path("M28-33L50-53Q55-36 52-19Z", PINK)), head,
                 group(circle(42, -20, 36, "#EE9B45"), circle(-50, -30, 26, "#4A3B48"), clip_path=clip(head)),
                 both(ellipse(24, 6, 11, 12, "#7CCB5A")), eyes(24, 6, 7), snout(24, "#E5637C", 6), whiskers(26))


def dragon():
    coat = fur("#58DDA2", "#15905F")
    return group(at(0, 4, path(star_outline(11, 76, 54), fur("#FF8A3C", RED))),
                 both(line("M20-38Q28-62 42-76M29-58L50-57", GOLD_LIGHT, 9)), ellipse(0, 0, 50, 47, coat),
                 path("M0-48L9-32L0-20L-9-32Z", GOLD), both(ellipse(23, -6, 12, 12, GOLD_LIGHT), line("M11-19L37-24", "#0B5538", 5)),
                 eyes(22, -5, 7), muzzle(34, 40, "#B5F0C8"),
                 both(path("M14 44L19 57L25 41Z", WHITE), line("M36 28Q62 18 64 40Q64 56 76 54", GOLD_LIGHT, 3.5)))


def horse():
    coat = fur("#CF8646", "#94501F")
    return group(path("M0-62C52-62 68 0 60 56H-40C-60 0-44-62 0-62Z", "#43200F"),
                 both(path("M14-46Q22-72 38-80Q48-56 36-32Z", coat), path("M24-46Q28-62 35-67Q39-54 33-40Z", PINK)),
                 path("M0-54C50-54 46 0 33 44H-33C-46 0-50-54 0-54Z", coat), path("M0-44L10-14L6 30H-6L-10-14Z", CREAM),
                 path("M-22-48Q0-76 24-48Q16-28 2-28Q6-40-4-42Q-12-34-22-48Z", "#43200F"), eyes(24, -8, 7.5), muzzle(47, 35, "#F0CFAE"))


def goat():
    coat = fur(WHITE, "#DDD5CB")
    return group(both(path("M8-40C12-84 62-88 68-48C54-66 34-60 30-34Z", fur("#E0B066", "#8A5A22")),
                      at(55, -10, ellipse(0, 0, 24, 11, coat), ellipse(2, 0, 15, 5, PINK), turn=24)),
                 path("M-15 48Q-12 74 0 86Q12 74 15 48Z", "#C9BFB4"),
                 path("M0-48C56-48 46 14 24 46Q0 66-24 46C-46 14-56-48 0-48Z", coat), eyes(21, -4, 7), snout(28, "#D97C8A"))


def monkey():
    coat, skin = fur("#A8683A", "#6E3C1B"), "#FFD9AE"
    return group(both(circle(58, 4, 21, coat), circle(59, 4, 12, skin)), circle(0, 2, 57, coat),
                 line("M-4-52Q-6-68 8-70M4-52Q8-62 18-60", "#A8683A", 6), both(circle(19, -7, 25, skin)), ellipse(0, 27, 40, 27, skin),
                 eyes(19, -7), both(circle(5, 14, 2.5, DARK)), path("M-21 26Q0 31 21 26Q15 46 0 46Q-15 46-21 26Z", "#8E2233"))


def rooster():
    comb = fur("#FF5A55", "#C01E2C")
    return group((ellipse(x, y, 15, 24, comb) for x, y in ((-23, -48), (0, -59), (23, -48))),
                 at(0, 42, path(star_outline(10, 66, 46), "#E8891C")), ellipse(0, 6, 50, 52, fur(WHITE, "#FBE3B0")),
                 both(ellipse(9, 49, 10, 18, comb)), eyes(23, -4),
                 path("M-18 16Q0 0 18 16L0 42Z", "#FFB320", stroke="#B56A0A", stroke_width=2, stroke_linejoin="round"))


def dog():
    coat = fur("#F2C27A", "#D0924A")
    return group(ellipse(0, 4, 53, 54, coat), path("M-6-49H6Q8 0 30 22Q38 58 0 58Q-38 58-30 22Q-8 0-6-49Z", CREAM),
                 both(path("M28-46C66-56 84-6 70 28C52 38 44 0 28-46Z", "#70401E")), eyes(23, -5),
                 path("M-9 36H9V50A9 9 0 0 1-9 50Z", "#EE5F78"), snout(22, DARK, 11))


def guest():
    return group(circle(0, 14, 44, SOFT), both(line("M10 16Q17 8 24 16", DARK, 3)), line("M-12 33Q0 43 12 33", DARK, 3),
                 path("M0-68L78-10Q0 6-78-10Z", fur(GOLD_LIGHT, GOLD_SHADE)),
                 line("M-25-49Q0-44 25-49M-52-29Q0-19 52-29", GOLD_SHADE, 1.5))


def portrait(head, ground, coat):
    return svg(SIZE, SIZE, rect(0, 0, SIZE, SIZE, 0, radial(ground.light, ground.body, ground.shade, r=0.7)),
               at(SIZE / 2, SIZE / 2, drum(118, WHITE, 0.13),
                  ellipse(0, 112, 72, 64, coat.shade, stroke=GOLD, stroke_width=3), group(head, filter=shadow(3, 3, 0.4))))


TEAL = Ramp("#62E0DA", "#17A5A8", "#0D6B76", "#073C46")
ROSE = Ramp("#FFA3C4", "#E85A96", "#A82B68", "#5E1238")

for animal, ground, coat in ((rat, TEAL, VIOLET), (buffalo, AMBER, LACQUER), (tiger, JADE, PLUM), (cat, ROSE, SKY),
                             (dragon, VIOLET, JADE), (horse, SKY, LACQUER), (goat, LACQUER, JADE), (monkey, GOLD_LEAF, SKY),
                             (rooster, SKY._replace(light="#6F7BF0", body="#3D46B8", shade="#222770"), LACQUER),
                             (dog, JADE._replace(light="#C2E86B", body="#7DB52F", shade="#47791A"), LACQUER)):
    picture(f"avatars/{animal.__name__}.png", portrait(animal(), ground, coat))
picture("avatars/default.png", portrait(guest(), SLATE, VIOLET))
