# Asal sayı bulma ödevi

def asal_mi(n):
    """n sayısının asal olup olmadığını kontrol eder."""
    if n < 2:
        return False
    i = 2
    while i * i <= n:
        if n % i == 0:
            return False
        i += 1
    return True

def asallari_bul(baslangic, bitis):
    """Verilen aralıktaki asal sayıları liste olarak döndürür."""
    return [s for s in range(baslangic, bitis + 1) if asal_mi(s)]

alt = int(input("Alt sınır: "))
ust = int(input("Üst sınır: "))
asallar = asallari_bul(alt, ust)
print(f"{alt} ile {ust} arasında {len(asallar)} asal sayı var.")
print("Asallar:", asallar)
if asallar:
    print("En büyük asal:", asallar[-1])
    print("Asalların toplamı:", sum(asallar))
