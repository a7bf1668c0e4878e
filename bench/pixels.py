"""Pictures as the screen benchmark compares them: rows of red, green and blue bytes, read from and written to PNG files
(8 bits a channel, no interlacing, as the driver writes them), and how alike two of them are."""
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS_OF_COLOUR_TYPE = {2: 3, 6: 4}


class Picture:
    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    def at(self, x, y):
        start = 3 * (y * self.width + x)
        return self.rgb[start:start + 3]

    @staticmethod
    def from_window(width, height, bgrx):
        """From the pixels of an X window: blue, green, red and an unused byte each."""
        rgb = bytearray(3 * width * height)
        rgb[0::3] = bgrx[2::4]
        rgb[1::3] = bgrx[1::4]
        rgb[2::3] = bgrx[0::4]
        return Picture(width, height, bytes(rgb))


def chunks_of(data):
    at = len(PNG_SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(left, up, corner):
    guess = left + up - corner
    to_left, to_up, to_corner = abs(guess - left), abs(guess - up), abs(guess - corner)
    if to_left <= to_up and to_left <= to_corner:
        return left
    return up if to_up <= to_corner else corner


def unfiltered(kind, row, above, step):
    """One row of a PNG's filtered bytes as they were before filtering."""
    if kind == 0:
        return row
    if kind == 2:
        return bytearray((a + b) & 0xFF for a, b in zip(row, above))
    out = bytearray(row)
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((left + above[i]) >> 1)) & 0xFF
        else:
            out[i] = (out[i] + paeth(left, above[i], above[i - step] if i >= step else 0)) & 0xFF
    return out


def read_png(path):
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError(f"{path} is no PNG file")
    header, packed = None, b""
    for kind, body in chunks_of(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
    width, height, depth, colour_type, _, _, interlace = header
    channels = CHANNELS_OF_COLOUR_TYPE.get(colour_type)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read here")
    raw = zlib.decompress(packed)
    stride = width * channels
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        above = unfiltered(raw[start], raw[start + 1:start + 1 + stride], above, channels)
        rows.append(bytes(above))
    rgb = b"".join(rows)
    if channels == 4:
        rgb = bytes(b for i, b in enumerate(rgb) if i % 4 != 3)
    return Picture(width, height, rgb)


def write_png(path, picture):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = 3 * picture.width
    raw = b"".join(b"\0" + picture.rgb[y * stride:(y + 1) * stride] for y in range(picture.height))
    with open(path, "wb") as file:
        file.write(PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0))
                   + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def likeness(seen, wanted, tolerance=48, spacing=4):
    """The share of the wanted picture's pixels, one in `spacing` each way, that the seen one shows within `tolerance`
    in every channel, at the same place once scaled to the same size."""
    alike = total = 0
    for y in range(spacing // 2, wanted.height, spacing):
        for x in range(spacing // 2, wanted.width, spacing):
            mine = seen.at(x * seen.width // wanted.width, y * seen.height // wanted.height)
            theirs = wanted.at(x, y)
            total += 1
            alike += all(abs(a - b) <= tolerance for a, b in zip(mine, theirs))
    return alike / total
