# Sınıf not listesi işlemleri
notlar = [
    78, 92, 45, 60,
    88, 33, 71, 95,
    50, 67, 82, 49,
)

gecenler = [n for n in notlar if n >= 50]
kalanlar = [n for n in notlar if n < 50]

print("Sınıf mevcudu:", len(notlar))
print("Geçen öğrenci sayısı:", len(gecenler))
print("Kalan öğrenci sayısı:", len(kalanlar))
print("Sınıf ortalaması:", round(sum(notlar) / len(notlar), 2))

# notları 10'luk aralıklarla grupla
for alt in range(30, 100, 10):
    grup = [n for n in notlar if alt <= n < alt + 10]
    print(f"{alt}-{alt + 9}: {'#' * len(grup)}")

print("En yüksek not:", max(notlar))
