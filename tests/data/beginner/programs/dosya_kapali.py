dosya = open(__file__)
dosya.close()
print(dosya.read())
