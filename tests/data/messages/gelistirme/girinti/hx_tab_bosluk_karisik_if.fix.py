parola = input("Parola: ")
if len(parola) < 8:
    print("Parola çok kısa.")
    print("En az 8 karakter olmalı.")
else:
    print("Parola kabul edildi.")
