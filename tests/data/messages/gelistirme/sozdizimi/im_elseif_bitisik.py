taksi_km = float(input("Kaç km gittiniz? "))
if taksi_km <= 5:
    ucret = 50
elseif taksi_km <= 20:
    ucret = 50 + (taksi_km - 5) * 8
else:
    ucret = 170 + (taksi_km - 20) * 6
print("Taksi ücreti:", ucret, "TL")
