dosya = open("notlarım.txt")
print(dosya.read())
