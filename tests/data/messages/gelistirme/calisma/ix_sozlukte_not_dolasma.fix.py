notlar = {"Ayşe": 85, "Burak": 47, "Cem": 72}
for isim, puan in notlar.items():
    if puan >= 50:
        print(f"{isim} geçti ({puan})")
    else:
        print(f"{isim} kaldı ({puan})")
