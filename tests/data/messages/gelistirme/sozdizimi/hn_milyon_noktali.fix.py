ev_fiyati = 2750000
pesinat = ev_fiyati * 25 / 100
kalan = ev_fiyati - pesinat
print(f"Ev fiyatı: {ev_fiyati:,} TL")
print(f"Peşinat: {pesinat:,.0f} TL")
print(f"Kredi: {kalan:,.0f} TL")
