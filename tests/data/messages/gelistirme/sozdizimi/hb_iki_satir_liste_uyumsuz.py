haftalık = [22.5, 24.0, 19.5,
            18.0, 25.5, 27.0, 26.0)
ortalama = sum(haftalık) / len(haftalık)
print(f"Haftalık ortalama sıcaklık: {ortalama:.1f} °C")
