yazi = '''ilk satır
print(yazi)
