print("Ali'nin kitabı")
