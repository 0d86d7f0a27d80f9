def temizle(metin):
    return metin.strip().lower()

cumle = input("Bir cümle girin: ")
kelimeler = temizle(cumle).split()
print("Kelime sayısı:", len(kelimeler))
