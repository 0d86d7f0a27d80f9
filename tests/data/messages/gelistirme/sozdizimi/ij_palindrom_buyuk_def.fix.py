def ters_cevir(metin):
    return metin[::-1]

def palindrom_mu(metin):
    metin = metin.lower()
    return metin == ters_cevir(metin)

kelime = input("Bir kelime: ")
print("Tersi:", ters_cevir(kelime))
if palindrom_mu(kelime):
    print("Palindrom!")
else:
    print("Palindrom değil.")
