görevler = {
    "Pazartesi": ["Matematik ödevi", "Kitap okuma"],
    "Salı": [],
    "Çarşamba": ["Fizik deneyi", "Resim", "Koşu"],
}
for gün in görevler:
    liste = görevler[gün]
    print(gün, "günü", len(liste), "görev var.")
    if len(liste) > 0:
        print("  İlk görev:", liste[0])
print("Haftalık plan yazdırıldı.")
