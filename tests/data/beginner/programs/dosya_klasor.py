# Klasörü dosya gibi açmaya çalıştık
dosya = open(".")
print(dosya.read())
