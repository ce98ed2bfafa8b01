"""Stickers the matching levels add, drawn like the first ones: die-cut with a white rim and a
soft shadow under it, 100 x 100."""

SHADOW = "#7a3b52"


def die_cut(what, silhouette, colour, details):
    """silhouette: shapes with {c} where the fill goes, outlined for the rim and the shadow."""
    rim = 'stroke="{c}" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"'
    shadow = silhouette.replace("{c}", SHADOW).replace("/>", f' {rim.format(c=SHADOW)}/>')
    white = silhouette.replace("{c}", "#ffffff").replace("/>", f' {rim.format(c="#ffffff")}/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
            f'  <!-- Sticker: {what}, die-cut with a white rim. Drawn by tools/levels/draw_matching.py. -->\n'
            f'  <g transform="translate(0 2.5)" opacity="0.18">{shadow}</g>\n'
            f'  {white}\n  {colour}\n  {details}\n</svg>\n')


CLOUD_SHAPE = ('<circle cx="34" cy="52" r="16" fill="{c}"/><circle cx="52" cy="42" r="20" fill="{c}"/>'
               '<circle cx="70" cy="52" r="15" fill="{c}"/><rect x="18" y="50" width="66" height="22" rx="11" fill="{c}"/>')
MOON_PATH = '<path d="M58 14 A36 36 0 1 0 86 66 A28 28 0 1 1 58 14 Z" fill="{c}"/>'
BEE_SHAPE = ('<ellipse cx="40" cy="34" rx="14" ry="18" fill="{c}" transform="rotate(-25 40 34)"/>'
             '<ellipse cx="60" cy="34" rx="12" ry="16" fill="{c}" transform="rotate(20 60 34)"/>'
             '<ellipse cx="50" cy="58" rx="32" ry="22" fill="{c}"/>')

STICKERS = {
    "Cloud": die_cut("a smiling white cloud", CLOUD_SHAPE, CLOUD_SHAPE.replace("{c}", "#ffffff") + '<path d="M20 66 L84 66" stroke="#d8ebfa" '
                     'stroke-width="8" stroke-linecap="round"/>',
                     '<circle cx="42" cy="54" r="3.5" fill="#4a6a8a"/><circle cx="62" cy="54" r="3.5" fill="#4a6a8a"/>'
                     '<path d="M46 61 Q52 66 58 61" stroke="#4a6a8a" stroke-width="3" stroke-linecap="round" fill="none"/>'
                     '<ellipse cx="36" cy="61" rx="4" ry="2.5" fill="#ffa8bf" opacity="0.8"/>'
                     '<ellipse cx="68" cy="61" rx="4" ry="2.5" fill="#ffa8bf" opacity="0.8"/>'
                     '<path d="M40 32 Q46 26 54 27" stroke="#d8ebfa" stroke-width="4" stroke-linecap="round" fill="none"/>'),
    "Moon": die_cut("a golden crescent moon", MOON_PATH, MOON_PATH.replace("{c}", "#ffd15c"),
                    '<circle cx="36" cy="56" r="3" fill="#6a4a2a"/><path d="M30 66 Q36 70 42 66" stroke="#6a4a2a" '
                    'stroke-width="3" stroke-linecap="round" fill="none"/><circle cx="30" cy="38" r="5" fill="#f2b93b"/>'
                    '<circle cx="44" cy="78" r="4" fill="#f2b93b"/><path d="M44 22 Q34 26 28 34" stroke="#ffffff" '
                    'stroke-width="4" stroke-linecap="round" fill="none" opacity="0.7"/>'),
    "Bee": die_cut("a round bumble bee", BEE_SHAPE,
                   '<ellipse cx="40" cy="34" rx="14" ry="18" fill="#e6f4ff" transform="rotate(-25 40 34)"/>'
                   '<ellipse cx="60" cy="34" rx="12" ry="16" fill="#e6f4ff" transform="rotate(20 60 34)"/>'
                   '<ellipse cx="50" cy="58" rx="32" ry="22" fill="#ffcc2e"/>',
                   '<path d="M36 38 Q31 58 36 78 L46 79 Q41 58 46 37 Z" fill="#2b2118"/>'
                   '<path d="M56 37 Q51 58 56 79 L64 77 Q60 58 64 39 Z" fill="#2b2118"/>'
                   '<circle cx="74" cy="54" r="3.5" fill="#2b2118"/><path d="M72 63 Q76 66 80 62" stroke="#2b2118" '
                   'stroke-width="2.5" stroke-linecap="round" fill="none"/><path d="M18 58 L12 58" stroke="#2b2118" '
                   'stroke-width="4" stroke-linecap="round"/><path d="M28 46 Q34 42 40 42" stroke="#ffffff" '
                   'stroke-width="4" stroke-linecap="round" fill="none" opacity="0.7"/>'),
}
