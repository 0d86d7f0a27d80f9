telefon_fiyati = 32499
taksit = int(input("Kaç taksit? "))
aylik = telefon_fiyati / taksit
print(f"Fiyat: {telefon_fiyati:,} TL")
print(f"{taksit} taksit: ayda {aylik:,.2f} TL")
