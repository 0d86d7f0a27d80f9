gunler = ["Pazartesi", Salı, "Çarşamba", "Perşembe", "Cuma"]
ders_saatleri = [6, 7, 5, 6, 4]

toplam_saat = 0
for i in range(len(gunler)):
    print(gunler[i], ":", ders_saatleri[i], "saat ders")
    toplam_saat += ders_saatleri[i]

print("Haftalık toplam ders saati:", toplam_saat)
