"""Reading the texts of Qt's translation files (.ts), for the scripts that keep them."""


def element_text(element):
    """The text of a .ts element, whose control characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            value = child.get('value')
            parts.append(chr(int(value[1:], 16) if value.startswith('x') else int(value)))
        parts.append(child.tail or '')
    return ''.join(parts)
