notlar_metni = input("Notları boşlukla ayırarak yazın: ")
notlar = []
for parca in notlar_metni.split():
    notlar.append(int(parca))

gecenler = []
for n in notlar:
    if n >= 50:
        gecenler.append(n)

print("Geçen öğrenci sayısı:", len(gecenler))
if len(gecenler) > 0:
    print("Geçenlerin en yüksek notu:", max(gecenler))
else:
    print("Geçen öğrenci yok.")
print("Sınıfın en düşük notu:", min(notlar))
