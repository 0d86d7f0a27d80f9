with open("dosya.txt", "w", encoding="utf-8") as f:
    f.write("Merhaba\n")
with open("dosya.txt", "r", encoding="utf-8") as f:
    for satir in f:
        print(satir.strip())
with open("dosya.txt", "a", encoding="utf-8") as f:
    f.write("Yeni satır\n")
satirlar = open("dosya.txt", encoding="utf-8").readlines()
kelime = "kayak"
if kelime == kelime[::-1]:
    print("Palindrom")
sesliler = "aeıioöuü"
sayac = 0
for harf in kelime:
    if harf in sesliler:
        sayac += 1
print("Sesli harf sayısı:", sayac)
cumle = "Python çok eğlenceli bir dil"
kelimeler = cumle.split()
print(len(kelimeler))
print(cumle.startswith("Python"))
print(cumle.endswith("dil"))
print(cumle.title())
print(cumle.isdigit())
print("123".isdigit())
print("abc".isalpha())
sayi = 12345
basamaklar = [int(b) for b in str(sayi)]
print(sum(basamaklar))
tersi = int(str(sayi)[::-1])
print(tersi)
asal = True
for i in range(2, sayi):
    if sayi % i == 0:
        asal = False
        break
print("Asal" if asal else "Asal değil")
a = 10
b = 20
print(a == b, a != b, a < b, a > b)
print(bool(0), bool(1), bool(""))
print(None is None)
