"""The looks of the skin packs: which woods or stones the boards are made of
and which materials the pieces, flat and turned. Each look is one pack under
resources/skins/; the first is the default pack."""

# POV-Ray textures of the turned pieces and the board, by look. Each look
# declares WhiteT, BlackT and TrimT (the brass or silver trim of a piece) for
# the pieces, and LightT, DarkT, FrameT, InlayT and TableT for the board.

WALNUT_PIECES = """
#declare WhiteT = texture {
  pigment { wood turbulence 0.04
    color_map { [0 rgb <0.88, 0.74, 0.48>] [0.5 rgb <0.82, 0.66, 0.40>] [1 rgb <0.72, 0.55, 0.31>] }
    scale <0.03, 0.03, 1> rotate x*90 }
  finish { ambient 0.14 diffuse 0.72 specular 0.55 roughness 0.012 }
}
#declare BlackT = texture {
  pigment { wood turbulence 0.06
    color_map { [0 rgb <0.030, 0.015, 0.008>] [0.6 rgb <0.052, 0.027, 0.014>] [1 rgb <0.022, 0.011, 0.006>] }
    scale <0.03, 0.03, 1> rotate x*90 }
  finish { ambient 0.10 diffuse 0.62 specular 0.95 roughness 0.006 }
}
#declare TrimT = texture {
  pigment { rgb <0.62, 0.38, 0.09> }
  finish { ambient 0.14 diffuse 0.55 metallic specular 0.9 roughness 0.008 }
}
"""

# Every board has the same brass inlay and stands on the same dark table.
BRASS_AND_TABLE = """
#declare InlayT = texture {
  pigment { rgb <0.60, 0.36, 0.08> }
  finish { ambient 0.12 diffuse 0.55 metallic specular 0.8 roughness 0.01 reflection 0.15 }
}
#declare TableT = texture {
  pigment { wood turbulence 0.1
    color_map { [0 rgb <0.004, 0.0018, 0.001>] [1 rgb <0.012, 0.005, 0.0025>] }
    scale <0.2, 0.2, 3> rotate y*90 }
  finish { ambient 0.03 diffuse 0.35 specular 0.03 roughness 0.05 }
}
"""

WALNUT_BOARD = """
#declare LightT = texture {
  pigment { wood turbulence 0.08 octaves 3
    color_map { [0.0 rgb <0.52, 0.33, 0.15>] [0.5 rgb <0.66, 0.45, 0.22>] [1.0 rgb <0.46, 0.29, 0.13>] }
    scale <0.06, 0.06, 1> rotate y*90 }
  finish { ambient 0.10 diffuse 0.72 specular 0.35 roughness 0.015 }
}
#declare DarkT = texture {
  pigment { wood turbulence 0.10 octaves 3
    color_map { [0.0 rgb <0.060, 0.022, 0.008>] [0.5 rgb <0.105, 0.040, 0.015>] [1.0 rgb <0.045, 0.016, 0.006>] }
    scale <0.05, 0.05, 1> rotate y*90 }
  finish { ambient 0.10 diffuse 0.72 specular 0.40 roughness 0.012 }
}
#declare FrameT = texture {
  pigment { wood turbulence 0.12 octaves 4
    color_map { [0.0 rgb <0.014, 0.005, 0.0025>] [0.6 rgb <0.030, 0.011, 0.005>] [1.0 rgb <0.010, 0.004, 0.002>] }
    scale <0.08, 0.08, 1> }
  finish { ambient 0.10 diffuse 0.70 specular 0.45 roughness 0.01 }
}
""" + BRASS_AND_TABLE

# Silver and patinated bronze; an environment the camera never sees gives the
# polished metal something to mirror.
METAL_PIECES = """
#declare WhiteT = texture {
  pigment { rgb <0.80, 0.81, 0.80> }
  finish { ambient 0.10 diffuse 0.50 brilliance 2 metallic specular 0.85 roughness 0.006 reflection { 0.30 metallic } }
}
#declare BlackT = texture {
  pigment { rgb <0.19, 0.11, 0.05> }
  finish { ambient 0.08 diffuse 0.55 brilliance 2 metallic specular 0.75 roughness 0.01 reflection { 0.18 metallic } }
}
#declare TrimT = texture {
  pigment { rgb <0.70, 0.50, 0.16> }
  finish { ambient 0.12 diffuse 0.55 metallic specular 0.9 roughness 0.008 reflection { 0.2 metallic } }
}
sphere { 0, 60 hollow no_image no_shadow
  texture { pigment { gradient y color_map { [0 rgb <0.10, 0.09, 0.08>] [0.5 rgb <0.35, 0.33, 0.30>] [1 rgb <0.95, 0.93, 0.88>] }
            scale 120 translate -60*y }
            finish { ambient 1 diffuse 0 } } }
"""

MARBLE_BOARD = """
#declare LightT = texture {
  pigment { marble turbulence 0.9 octaves 5 omega 0.6
    color_map { [0.0 rgb <0.80, 0.75, 0.60>] [0.75 rgb <0.74, 0.69, 0.55>] [0.92 rgb <0.58, 0.52, 0.40>] [1.0 rgb <0.80, 0.75, 0.60>] }
    scale <0.9, 0.9, 0.9> rotate y*35 }
  finish { ambient 0.10 diffuse 0.70 specular 0.55 roughness 0.006 reflection 0.06 }
}
#declare DarkT = texture {
  pigment { marble turbulence 1.1 octaves 5 omega 0.6
    color_map { [0.0 rgb <0.020, 0.085, 0.050>] [0.6 rgb <0.035, 0.140, 0.085>] [0.88 rgb <0.12, 0.30, 0.20>] [1.0 rgb <0.020, 0.085, 0.050>] }
    scale <0.8, 0.8, 0.8> rotate y*-25 }
  finish { ambient 0.10 diffuse 0.70 specular 0.60 roughness 0.006 reflection 0.07 }
}
#declare FrameT = texture {
  pigment { marble turbulence 1.2 octaves 5
    color_map { [0.0 rgb <0.006, 0.016, 0.011>] [0.8 rgb <0.012, 0.032, 0.022>] [1.0 rgb <0.05, 0.09, 0.06>] }
    scale 1.6 rotate y*20 }
  finish { ambient 0.10 diffuse 0.70 specular 0.55 roughness 0.008 reflection 0.05 }
}
""" + BRASS_AND_TABLE

LOOKS = [
    {
        "pack": "skin01",
        "board": "wood",
        # 2D squares: (dark, light, mid) of the grain
        "light_sq": ((150, 110, 66), (214, 178, 128), (186, 146, 98)),
        "dark_sq": ((36, 20, 11), (92, 56, 32), (64, 38, 22)),
        "frame": ((22, 12, 7), (58, 34, 19), (88, 54, 30)),
        "pov_board": WALNUT_BOARD,
        "pov_pieces": WALNUT_PIECES,
        # 2D pieces: fill top, fill bottom, outline or rim, inner lines
        "white2d": ((255, 250, 234), (212, 188, 146), (40, 24, 12), (66, 42, 22)),
        "black2d": ((96, 68, 48), (22, 13, 8), (226, 196, 132), (214, 172, 98)),
    },
    {
        "pack": "skin02",
        "board": "marble",
        "light_sq": ((168, 156, 124), (236, 228, 204), (214, 204, 176)),
        "dark_sq": ((14, 52, 32), (58, 112, 80), (28, 78, 50)),
        "frame": ((6, 16, 11), (20, 44, 30), (40, 70, 52)),
        "pov_board": MARBLE_BOARD,
        "pov_pieces": METAL_PIECES,
        "white2d": ((252, 253, 252), (168, 174, 178), (30, 34, 38), (58, 64, 70)),
        "black2d": ((128, 88, 48), (40, 24, 12), (236, 226, 200), (226, 200, 150)),
    },
]

DEFAULT = LOOKS[0]
