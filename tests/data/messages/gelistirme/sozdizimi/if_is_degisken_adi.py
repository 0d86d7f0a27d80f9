gorevler = {"Pazartesi": "çamaşır", "Salı": "bulaşık", "Çarşamba": "alışveriş"}
gun = input("Gün: ")
is = gorevler.get(gun, "boş gün")
print(gun, "günü yapılacak iş:", is)
print("Toplam görev günü:", len(gorevler))
