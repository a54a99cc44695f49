"""A page rendered by pdftoppm -gray: the width, the height and the pixels of
a binary PGM (P5), one byte each, row after row."""


def read_pgm(path):
    with open(path, 'rb') as f:
        data = f.read()
    # P5 width height maxval, then the pixels
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height]
