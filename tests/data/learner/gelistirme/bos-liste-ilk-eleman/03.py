görevler = {
    "Pazartesi": ["Matematik ödevi", "Kitap okuma"],
    "Salı": [],
    "Çarşamba": ["Fizik deneyi", "Resim", "Koşu"],
}
for gün in görevler:
    liste = görevler[gün]
    print(gün, "günü", len(liste), "görev var.")
    print("  İlk görev:", liste[0])
print("Haftalık plan yazdırıldı.")
