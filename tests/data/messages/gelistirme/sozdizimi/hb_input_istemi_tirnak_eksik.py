kitap = input("En sevdiğiniz kitap: )
yazar = input("Yazarı kim? ")
print(f"{yazar} - {kitap}")
