notlar = []
for i in range(3):
    puan = int(input("Not girin: "))
    notlar.append(puan)

gecenler = []
for puan in notlar:
    if puan >= 50:
        gecenler.append(puan)

print("Geçen not sayısı:", len(gecenler))
if len(gecenler) > 0:
    print("İlk geçen not:", gecenler[0])
