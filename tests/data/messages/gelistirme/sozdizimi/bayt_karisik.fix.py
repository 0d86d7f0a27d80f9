veri = b'ab' b'cd'
print(veri)
