gün = input("Bugün hangi gün? ").lower()
hafta_sonu = ["cumartesi", "pazar"]
print("Girilen gün:", gün)
if gün in hafta_sonu:
print("İyi tatiller!")
