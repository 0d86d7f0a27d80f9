notlar = {"Ali": 45, "Ayşe": 78, "Can": 62, "Deniz": 30}
baraj = int(input("Geçme notu: "))
gecenler = 0
for ad, puan in notlar.items():
    if puan >= baraj:
        gecenler += 1
      print(ad, "geçti")
print("Geçen sayısı:", gecenler)
