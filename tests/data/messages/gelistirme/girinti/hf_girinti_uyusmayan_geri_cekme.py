puan = int(input("Puan: "))
if puan >= 90:
    mesaj = "Harika!"
    harf = "AA"
  print(f"{harf}: {mesaj}")
else:
    print("Daha çok çalışmalısın.")
