isimler = []
for i in range(3):
    isim = input("Arkadaşınızın adı: ")
    isimler.append(isim)
print("Arkadaşlarınız:", ", ".join(isimler)
print("İlk arkadaşınız:", isimler[0])
