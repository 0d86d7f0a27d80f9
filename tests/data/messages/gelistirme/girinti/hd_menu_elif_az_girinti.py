liste = []
while True:
    komut = input("ekle/göster/çık: ")
    if komut == "ekle":
        liste.append(input("Öğe: "))
    elif komut == "göster":
        print(liste)
  elif komut == "çık":
        break
print("Son liste:", liste)
