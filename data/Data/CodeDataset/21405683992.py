# Hata yakalama
try:
    sayi = int(input("Bir sayı girin: "))
    print("Girdiğiniz sayı:", sayi)
except ValueError:
    print("Bu bir sayı değil!")

# Sıfıra bölme
try:
    bolunen = int(input("Bölünen: "))
    bolen = int(input("Bölen: "))
    print("Sonuç:", bolunen / bolen)
except ZeroDivisionError:
    print("Sıfıra bölemezsiniz!")
except ValueError:
    print("Sayı girmelisiniz!")

# else ve finally
try:
    deger = int("42")
except ValueError:
    print("Hata oluştu.")
else:
    print("Hata yok, değer:", deger)
finally:
    print("Bu satır her zaman çalışır.")

# Liste indeks hatası
liste = [1, 2, 3]
try:
    print(liste[5])
except IndexError:
    print("Listede o sırada eleman yok!")

# Sözlük anahtar hatası
sozluk = {"a": 1}
try:
    print(sozluk["b"])
except KeyError as hata:
    print("Anahtar bulunamadı:", hata)

# Hata mesajını yazdırmak
try:
    sonuc = "5" + 5
except TypeError as e:
    print("Tür hatası:", e)

# Kendi hatamızı fırlatmak
def yas_kontrol(yas):
    if yas < 0:
        raise ValueError("Yaş negatif olamaz!")
    return yas

try:
    yas_kontrol(-3)
except ValueError as e:
    print(e)

# Doğru girilene kadar sormak
while True:
    try:
        puan = int(input("0-100 arası puan: "))
        if puan < 0 or puan > 100:
            print("Aralık dışında!")
            continue
        break
    except ValueError:
        print("Lütfen sayı girin.")
print("Puan kaydedildi:", puan)

# Birden fazla hata bir arada
try:
    veri = [10, 0]
    print(veri[0] / veri[1])
except (ZeroDivisionError, IndexError) as e:
    print("Bir hata oldu:", e)

# Genel hata
try:
    dosya = open("yok.txt", encoding="utf-8")
except Exception as e:
    print("Beklenmeyen hata:", e)
