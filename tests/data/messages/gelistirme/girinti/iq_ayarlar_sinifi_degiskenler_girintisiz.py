class Ayarlar:
renk = "mavi"
yazi_boyutu = 12
dil = "Türkçe"

print("Renk:", Ayarlar.renk)
print("Yazı boyutu:", Ayarlar.yazi_boyutu)
print("Dil:", Ayarlar.dil)
