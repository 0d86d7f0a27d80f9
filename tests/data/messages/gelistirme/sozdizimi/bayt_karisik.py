veri = b'ab' 'cd'
print(veri)
