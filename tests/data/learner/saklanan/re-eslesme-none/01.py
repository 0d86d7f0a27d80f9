import re

siparisler = ["Sipariş no: 1045", "Sipariş no: 2210", "Sipariş no: 3876"]

toplam = 0
for s in siparisler:
    eslesme = re.match(r"\d+", s)
    numara = int(eslesme.group())
    print("Numara:", numara)
    toplam += numara

print("Numaraların toplamı:", toplam)
