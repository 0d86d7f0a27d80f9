# Fonksiyonlarla küçük programlar
def menu_goster():
    print("1 - Toplama")
    print("2 - Çıkarma")
    print("3 - Çarpma")
    print("4 - Bölme")
    print("5 - Çıkış")

def toplama(x, y):
    return x + y

def cikarma(x, y):
    return x - y

def carpma(x, y):
    return x * y

def bolme(x, y):
    if y == 0:
        return "Sıfıra bölünemez"
    return x / y

while True:
    menu_goster()
    secim = input("Seçiminiz: ")
    if secim == "5":
        print("Güle güle!")
        break
    if secim not in ["1", "2", "3", "4"]:
        print("Geçersiz seçim!")
        continue
    s1 = float(input("Birinci sayı: "))
    s2 = float(input("İkinci sayı: "))
    if secim == "1":
        print("Sonuç:", toplama(s1, s2))
    elif secim == "2":
        print("Sonuç:", cikarma(s1, s2))
    elif secim == "3":
        print("Sonuç:", carpma(s1, s2))
    elif secim == "4":
        print("Sonuç:", bolme(s1, s2))

# Asal sayı fonksiyonu
def asal_mi(sayi):
    if sayi < 2:
        return False
    for i in range(2, int(sayi ** 0.5) + 1):
        if sayi % i == 0:
            return False
    return True

asallar = []
for n in range(1, 30):
    if asal_mi(n):
        asallar.append(n)
print("Asal sayılar:", asallar)

# Özyinelemeli fonksiyon
def geri_say(n):
    if n == 0:
        print("Bitti!")
        return
    print(n)
    geri_say(n - 1)

geri_say(5)

def fibonacci(n):
    if n <= 1:
        return n
    return fibonacci(n - 1) + fibonacci(n - 2)

for i in range(10):
    print(fibonacci(i), end=" ")
print("")

# Sayı okuma fonksiyonu
def sayi_oku(mesaj):
    while True:
        giris = input(mesaj)
        try:
            return int(giris)
        except ValueError:
            print("Lütfen bir tam sayı girin!")

yas = sayi_oku("Yaşınız: ")
print("Yaşınız", yas)

# Global değişken
sayac = 0

def arttir():
    global sayac
    sayac += 1

arttir()
arttir()
print("Sayaç:", sayac)

# Belge metni olan fonksiyon
def alan_hesapla(en, boy):
    """Dikdörtgenin alanını döndürür."""
    return en * boy

print(alan_hesapla(4, 6))
